#include "platform/vcl/Application.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/CodecModule.h"
#include "platform/vcl/FontConfigurationAhead.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/LazyStyleIcon.h"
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
  vcl::ReadFontConfigurationAhead();
  if (!QApplication::instance()) {
    auto* app = new QApplication(g_argc, g_argv);
    (void)app;
  }
  QApplication::setQuitOnLastWindowClosed(false);
  vcl::UseLazyBarIcons();
  // The audio engine's threads start now; the one that opens the output
  // loads the codec module (unless the load is held back until the main
  // form is seen). A library loading on another thread would keep this
  // thread from loading one (such as Qt's platform plugin) or starting a thread.
  audio::AudioEngine::Instance().Start();
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  QApplication::setApplicationName(QString::fromStdString(title));
}

namespace {

// Starts the codec module's load once the main form has been painted (or
// after a while, should it never be).
class LoadCodecsAfterFirstPaint : public QObject {
 public:
  explicit LoadCodecsAfterFirstPaint(QWidget* window) {
    window->installEventFilter(this);
    QTimer::singleShot(kLatestMs, this, [this] { Start(); });
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { Start(); });
    return false;
  }

 private:
  static constexpr int kLatestMs = 500;
  void Start() {
    audio::codec_module::StartLoading();
    deleteLater();
  }
};

// Ends a local loop once the watched window has been painted (the frame is
// handed to the window system when the paint event returns).
class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(QEventLoop& loop) : loop_(loop) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, &loop_, [this] { loop_.quit(); });
    return false;
  }

 private:
  QEventLoop& loop_;
};

}  // namespace

void TApplication::ShowAndPaint(TCustomForm* form) {
  // Long enough for a window manager to map the window; the start goes on
  // regardless should it never be exposed.
  constexpr int kLongestWaitMs = 250;
  QEventLoop loop;
  QuitAfterFirstPaint watch(loop);
  QWidget* window = form->Widget();
  window->installEventFilter(&watch);
  form->Show();
  QTimer::singleShot(kLongestWaitMs, &loop, [&loop] { loop.quit(); });
  // No input yet: the window's handlers rely on what its creation handler makes.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  window->removeEventFilter(&watch);
}

void TApplication::Run() {
  if (terminated_) return;
  if (mainForm_) {
    const bool painted = mainForm_->Visible();
    mainForm_->Show();
    // Once the main form has been seen, the decoders may load.
    if (painted) audio::codec_module::StartLoading();
    else new LoadCodecsAfterFirstPaint(mainForm_->Widget());
  } else {
    audio::codec_module::StartLoading();
  }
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
