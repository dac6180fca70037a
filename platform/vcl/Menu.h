// Menus: a form's main menu and its items. The menu bar lies along the top
// of the form it is given to (TCustomForm::SetMenu), inside the window, and
// the form's aligned controls share what is left below it. Items are Qt
// actions: an item with items of its own opens them as a submenu, the
// caption "-" is a separator line, '&' marks the accelerator letter, and a
// short cut works while the form's window is active.
//
// An item's check mark is the program's to set: choosing an item runs its
// OnClick and changes no check mark by itself.
#pragma once

#include <QMenuBar>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Component.h"

class QAction;
class QMenu;
class QWidget;

// A short cut as the class library codes it: the virtual key in the low
// byte and the modifier flags above it.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
// The short cut of `key` (a virtual key: 'A' to 'Z', '0' to '9') with the
// modifiers of `shift` (ssShift, ssCtrl, ssAlt; the others are ignored).
TShortCut ShortCut(std::uint16_t key, TShiftState shift);

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // A separator line stands where the caption is "-".
  bool IsLine() const { return caption_ == "-"; }
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Kept for the form descriptions; it changes nothing in how items behave.
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index) { groupIndex_ = index; }

  // The submenu: items are shown in the order they are added.
  void Add(TMenuItem* item);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
  TMenuItem* Parent() const { return parent_; }

  // Chooses the item as the user does: runs OnClick (inside the guard)
  // when the item and every menu above it are enabled.
  void Click();

  TNotifyEvent OnClick;

  QAction* Action() const { return action_.get(); }
  // The submenu's popup; null while the item has no items.
  QMenu* SubMenu() const { return menu_.get(); }

 private:
  friend class TMainMenu;
  void ShowCheck();
  void Remove(TMenuItem* item);

  std::unique_ptr<QAction> action_;
  std::unique_ptr<QMenu> menu_;
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
  // The menu bar, for the items of a main menu; they need no popup.
  QMenuBar* bar_ = nullptr;
  std::string caption_;
  TShortCut shortCut_ = 0;
  bool checked_ = false;
  bool enabled_ = true;
  int groupIndex_ = 0;
};

// A form's menu is one of its components: it lives as long as the form.
class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;

  // The items on the menu bar.
  TMenuItem* Items() const { return items_; }

  // The bar widget; a form places it in its window.
  QMenuBar* Bar() const { return bar_; }
  // Puts the bar into `window` (null takes it out) along its top edge.
  void AttachTo(QWidget* window);
  // The bar's height in `window`: what the form's aligned controls leave.
  int BarHeight() const;

 private:
  TMenuItem* items_;
  // The window that shows the bar deletes it with itself.
  QPointer<QMenuBar> bar_;
  // Keeps the bar along its window's top edge; a child of the bar.
  QObject* placer_;
};
