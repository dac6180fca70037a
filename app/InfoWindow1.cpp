/*
 * Builds the about window and answers its three buttons: one closes it, two pass an address to the
 * shell.
 */
#include "app/InfoWindow1.h"

#include <string>

#include "platform/win/Shell.h"

TInfoForm1* InfoForm1 = nullptr;

TInfoForm1::TInfoForm1(TComponent* owner) : TForm(owner) {
  ReadFormDescription([this] { CreateComponents(); });
}

void TInfoForm1::SpeedButton2Click(TObject*) { Close(); }

void TInfoForm1::SpeedButton1Click(TObject*) { ShellExecuteA(Handle(), "OPEN", kWebSite, "", "", SW_SHOW); }

void TInfoForm1::SpeedButton3Click(TObject*) {
  const std::string mail = std::string("MailTo:") + kSupportMail;
  // The MailTo: prefix makes the shell open the mail program.
  ShellExecuteA(nullptr, nullptr, mail.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
