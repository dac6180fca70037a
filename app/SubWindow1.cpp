/*
 * Carries out the sub window's buttons on the file that its labels name. The path is joined from
 * the folder and name labels at the moment of the click, so the labels are the only record of the
 * selection here; TMainForm1::Button6Click fills them and disables the buttons that do not fit.
 */
#include "app/SubWindow1.h"

#include "app/FullWindow1.h"
#include "app/MainWindow1.h"
#include "app/SoundCues.h"
#include "platform/media/ImageEdit.h"
#include "platform/media/ImagePrint.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/DragArea.h"
#include "platform/vcl/FolderEntries.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/win/FileNameText.h"
#include "platform/win/Shell.h"
#include "platform/win/SoundCall.h"

TSubForm1* SubForm1 = nullptr;

TSubForm1::TSubForm1(TComponent* owner) : TForm(owner) {
  ReadFormDescription([this] { CreateComponents(); });
}

std::string SelectedFilePath(const TSubForm1& form) {
  // "/mnt/usb" and "a.jpg" give "/mnt/usb/a.jpg"; "/" and "a.jpg" give "/a.jpg".
  return vcl::folders::JoinPath(form.SLabel6->Caption(), form.SLabel4->Caption());
}

namespace {

void PlayButtonCues(const char* voice) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  // A null voice means the click effect alone, as for the close button.
  if (voice) PlayVoice(voice);
}

}  // namespace

void TSubForm1::SSButton1Click(TObject*) {
  PlayButtonCues("Vo_m12.wav");
  FullForm1->FullImage1->SetEffect(MainForm1->EffectNext);
  // A file that cannot be loaded throws here, before the viewer is shown.
  FullForm1->FullImage1->SetFileName(win::FileNameToWide(SelectedFilePath(*this)));
  FullForm1->ShowModal();
}

void TSubForm1::SSButton4Click(TObject*) {
  PlayButtonCues("Vo_m14.wav");
  GKitImagePrint1->SetupPage();
  GKitImagePrint1->SetFileName(win::FileNameToWide(SelectedFilePath(*this)));
  GKitImagePrint1->StartPrint();
}

void TSubForm1::SSButton5Click(TObject*) {
  PlayButtonCues("Vo_m15.wav");
  ImageEdit1->SetInputFileName(win::FileNameToWide(SelectedFilePath(*this)));
  try {
    ImageEdit1->Load();
    // The rectangle runs from the corner to the loaded picture's full size, so it can only be
    // taken after Load.
    ImageEdit1->CopyToClipboard(0, 0, ImageEdit1->ImageWidth(), ImageEdit1->ImageHeight());
  } catch (...) {
    // A failed load keeps the previous picture: drop it all the same.
    ImageEdit1->Delete();
    // Passes the failure on to the caller once the picture is dropped.
    throw;
  }
  ImageEdit1->Delete();
}

void TSubForm1::SSButton6Click(TObject*) {
  PlayButtonCues("Vo_m16.wav");
  // The string is kept in a member, so the pointer from c_str() stays valid during the shell call.
  MainForm1->OpenPath = SLabel6->Caption();
  ShellExecuteA(Handle(), "OPEN", MainForm1->OpenPath.c_str(), "", "", SW_SHOW);
}

void TSubForm1::SSButton9Click(TObject*) {
  PlayButtonCues(nullptr);
  Close();
}

void TSubForm1::Dispatch(TMessage& message) {
  // Hit tests are offered to WMNCHitTest first; whatever is not routed there gets the form's
  // normal handling.
  if (!vcl::RouteHitTest(message, [this](TMessage& m) { WMNCHitTest(m); })) TForm::Dispatch(message);
}

// Answering as a caption lets the user drag this borderless window by its surface.
void TSubForm1::WMNCHitTest(TMessage& message) { vcl::AnswerAsCaption(message); }
