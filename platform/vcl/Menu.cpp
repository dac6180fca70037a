#include "platform/vcl/Menu.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>

#include "platform/vcl/Guard.h"

TShortCut ShortCut(std::uint16_t key, TShiftState shift) {
  TShortCut code = static_cast<TShortCut>(key & 0xFF);
  if (shift.Contains(ssShift)) code |= scShift;
  if (shift.Contains(ssCtrl)) code |= scCtrl;
  if (shift.Contains(ssAlt)) code |= scAlt;
  return code;
}

namespace {

// Letters and digits have the same codes as virtual keys and as Qt keys;
// other keys give no key sequence.
QKeySequence KeySequenceOf(TShortCut shortCut) {
  const int key = shortCut & 0xFF;
  const bool letter = key >= 'A' && key <= 'Z';
  const bool digit = key >= '0' && key <= '9';
  if (!letter && !digit) return {};
  Qt::KeyboardModifiers modifiers;
  if (shortCut & scShift) modifiers |= Qt::ShiftModifier;
  if (shortCut & scCtrl) modifiers |= Qt::ControlModifier;
  if (shortCut & scAlt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

// Keeps the bar along the top edge of its window as the window resizes.
class BarPlacer : public QObject {
 public:
  explicit BarPlacer(QMenuBar* bar) : QObject(bar), bar_(bar) {}
  void Place() {
    if (QWidget* w = bar_->parentWidget()) bar_->setGeometry(0, 0, w->width(), bar_->sizeHint().height());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched == bar_->parentWidget()) Place();
    return false;
  }

 private:
  QMenuBar* bar_;
};

}  // namespace

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), action_(std::make_unique<QAction>()) {
  // Qt would toggle a checkable action itself; the program sets the mark.
  QObject::connect(action_.get(), &QAction::triggered, [this] {
    ShowCheck();
    Click();
  });
}

TMenuItem::~TMenuItem() {
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  if (parent_) parent_->Remove(this);
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  action_->setSeparator(IsLine());
  action_->setText(IsLine() ? QString() : QString::fromStdString(caption));
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
  shortCut_ = shortCut;
  action_->setShortcut(KeySequenceOf(shortCut));
}

void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  ShowCheck();
}

// Only a checked item is checkable for Qt, so unchecked items show no box.
void TMenuItem::ShowCheck() {
  action_->setCheckable(checked_);
  action_->setChecked(checked_);
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  action_->setEnabled(enabled);
}

void TMenuItem::Add(TMenuItem* item) {
  if (item->parent_) item->parent_->Remove(item);
  item->parent_ = this;
  items_.push_back(item);
  if (bar_) {
    bar_->addAction(item->Action());
    return;
  }
  if (!menu_) {
    menu_ = std::make_unique<QMenu>();
    action_->setMenu(menu_.get());
  }
  menu_->addAction(item->Action());
}

void TMenuItem::Remove(TMenuItem* item) {
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  if (bar_) bar_->removeAction(item->Action());
  else if (menu_) menu_->removeAction(item->Action());
}

void TMenuItem::Click() {
  for (const TMenuItem* i = this; i; i = i->parent_)
    if (!i->enabled_) return;
  if (OnClick) vcl::Guarded([this] { OnClick(this); });
}

TMainMenu::TMainMenu(TComponent* owner)
    : TComponent(owner), items_(new TMenuItem(this)), bar_(new QMenuBar), placer_(new BarPlacer(bar_)) {
  // The bar belongs to the window even where the desktop offers a global menu.
  bar_->setNativeMenuBar(false);
  items_->bar_ = bar_;
}

TMainMenu::~TMainMenu() {
  delete items_;
  delete bar_;
}

void TMainMenu::AttachTo(QWidget* window) {
  auto* placer = static_cast<BarPlacer*>(placer_);
  if (QWidget* old = bar_->parentWidget()) old->removeEventFilter(placer);
  bar_->setParent(window);
  if (!window) return;
  window->installEventFilter(placer);
  placer->Place();
  bar_->show();
}

int TMainMenu::BarHeight() const { return bar_->parentWidget() ? bar_->sizeHint().height() : 0; }
