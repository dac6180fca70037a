// The application object: its title, the main form, the message loop, the
// processing of pending messages and the standard exception box.
#pragma once

#include <functional>
#include <string>

#include "platform/vcl/Component.h"
#include "platform/base/Exception.h"

class TCustomForm;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Makes sure the Qt application object exists.
  void Initialize();

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);

  // The first form created through CreateForm.
  TCustomForm* MainForm() const { return mainForm_; }
  void ForgetMainForm() { mainForm_ = nullptr; }

  // Creates a form owned by the application, stores it in `reference` before
  // its creation handler runs, and makes the first one the main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T(this);
    const bool first = mainForm_ == nullptr;
    if (first && showMainFormFirst_) ShowAndPaint(reference);
    reference->DoCreate();
    if (first && !mainForm_) mainForm_ = reference;
  }
  // Whether the main form is shown and painted as soon as its description
  // is read, before its creation handler builds the other windows: the
  // user sees it while the rest is made. Off by default; the program's
  // entry point turns it on.
  void SetShowMainFormFirst(bool on) { showMainFormFirst_ = on; }

  // Shows the main form and runs the message loop until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Handles every message that is waiting, then returns.
  void ProcessMessages();

  // An exception that escaped an event handler: OnException when set,
  // else the standard exception box.
  void HandleException(const std::exception& error);
  // The standard exception box: the message, the title as caption, an error
  // icon and one OK button.
  void ShowException(const std::string& message);
  std::function<void(TObject* sender, const Exception& error)> OnException;

  // The executable's full path.
  std::string ExeName() const;

  // Hint timings in milliseconds and the global switch.
  int HintPause = 500;
  int HintHidePause = 2500;
  int HintShortPause = 50;
  bool ShowHint = true;

 private:
  std::string title_;
  bool showMainFormFirst_ = false;
  // Shows the form and lets the window system paint it (bounded wait).
  static void ShowAndPaint(TCustomForm* form);
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool running_ = false;
};

// The one application object, valid from Initialize of the entry point on.
extern TApplication* Application;
