// Forms: the top-level windows of the program. A form is shown, hidden,
// closed (through OnClose), shown modally, maximised and minimised; it
// receives messages through Dispatch, and a press on its own surface that
// its hit test answers with HTCAPTION moves the window.
#pragma once

#include <QPoint>

#include "platform/vcl/Control.h"

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using enum TFormBorderStyle;
enum class TFormStyle { fsNormal, fsStayOnTop };
using enum TFormStyle;
enum class TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter };
using enum TPosition;
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
using enum TWindowState;
enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using enum TCloseAction;

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

namespace vcl { class FormWidget; }
class TMainMenu;

class TCustomForm : public TWinControl {
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);
  void SetClientWidth(int w) { SetBounds(Left(), Top(), w, Height()); }
  void SetClientHeight(int h) { SetBounds(Left(), Top(), Width(), h); }
  // The menu bar along the window's top edge; the aligned controls share
  // the area below it.
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  TRect AlignRect() const override;

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  void Show();
  void Hide();
  // Runs OnClose; the action decides: hide, end the application (the main
  // form), nothing. Exceptions from OnClose reach the caller.
  void Close();
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  bool Modal() const { return modal_; }
  void BringToFront();

  // Runs OnCreate inside the guard, as the form's creation ends.
  void DoCreate();

 protected:
  // Reads the form description (`create` builds the components and sets
  // their properties) in the loading state, then tells the components.
  void ReadFormDescription(const std::function<void()>& create);

 public:

  // WM_NCHITTEST answers HTCLIENT unless a form says otherwise.
  void Dispatch(TMessage& message) override;

  bool PaintWidget(QPainter& painter) override;

  // The window move that an HTCAPTION press starts.
  void BeginWindowMove(QPoint globalPress);
  bool MovingWindow() const { return moving_; }
  void ContinueWindowMove(QPoint global);
  void EndWindowMove() { moving_ = false; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;

 private:
  friend class vcl::FormWidget;
  void ApplyWindowFlags();
  // True for the border styles without a sizing frame.
  bool FixedSize() const;
  void ApplySizeLimits();
  void PlaceForShow();
  void ForgetIconicStart();
  void TellWindowManagerItsPlace();
  void WindowGeometryChanged();
  void WindowStateChangedBySystem();
  void WindowCloseRequested();
  void RunClose(TCloseAction& action);
  void SetBoundsToRect(const QRect& r);

  TFormBorderStyle borderStyle_ = bsSizeable;
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  TMainMenu* menu_ = nullptr;
  QRect normalBounds_;
  bool shownOnce_ = false;
  bool iconified_ = false;  // minimised at some time since its last showing began
  bool modal_ = false;
  TModalResult modalResult_ = mrNone;
  bool moving_ = false;
  QPoint moveStartGlobal_;
  QPoint moveStartPos_;
};

class TForm : public TCustomForm {
 public:
  explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};
