#include "platform/vcl/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/CodecModule.h"
#include "platform/vcl/Form.h"
#include "platform/win/ProgramFolder.h"

TApplication* Application = nullptr;

namespace {
int g_argc = 1;
char g_arg0[] = "orvanta";
char* g_argv[] = {g_arg0, nullptr};
}  // namespace

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  DestroyComponents();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  if (!QApplication::instance()) {
    auto* app = new QApplication(g_argc, g_argv);
    (void)app;
  }
  QApplication::setQuitOnLastWindowClosed(false);
  // The decoders' libraries load meanwhile; the windows do not wait for them.
  // This comes after Qt's own start and the audio engine's threads: while a
  // library loads on another thread, this thread could neither load one
  // (such as Qt's platform plugin) nor start a thread.
  audio::AudioEngine::Instance().Start();
  audio::codec_module::StartLoading();
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  QApplication::setApplicationName(QString::fromStdString(title));
}

void TApplication::Run() {
  if (terminated_) return;
  if (mainForm_) mainForm_->Show();
  running_ = true;
  if (!terminated_) QApplication::exec();
  running_ = false;
}

void TApplication::Terminate() {
  terminated_ = true;
  if (running_) QApplication::exit(0);
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TApplication::HandleException(const std::exception& error) {
  const auto* ours = dynamic_cast<const Exception*>(&error);
  if (OnException) {
    if (ours) OnException(this, *ours); else OnException(this, Exception(error.what()));
    return;
  }
  ShowException(error.what());
}

void TApplication::ShowException(const std::string& message) {
  if (!QApplication::instance()) {
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), message.c_str());
    return;
  }
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_), QString::fromStdString(message),
                  QMessageBox::Ok);
  box.exec();
}

std::string TApplication::ExeName() const { return win::ExecutablePath(); }
