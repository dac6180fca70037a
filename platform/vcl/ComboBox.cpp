/*
 * Keeps the entries, the selected index and the style in the control and mirrors them into the Qt
 * widget. Changes made by code block the widget's signals while they write, whereas picks and
 * typing arrive through UserActivated and UserEdited, which update itemIndex_ before OnChange
 * runs. While a form description is read, entries, index, style and colours are mostly just
 * stored, and Loaded passes them to the widget together.
 */
#include "platform/vcl/ComboBox.h"

#include <QComboBox>
#include <algorithm>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/base/Exception.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Guard.h"

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner, new QComboBox) {
  SetColor(clWindow);
  SetBounds(0, 0, 145, 21);
  QComboBox* combo = Combo();
  combo->setMaxVisibleItems(dropDownCount_);
  combo->setCurrentIndex(-1);
  items_.OnChange = [this] { ItemsChanged(); };
  // Qt emits activated for user choices only, and also when the entry picked is the one already
  // selected, so OnChange can fire without a change of index.
  QObject::connect(combo, &QComboBox::activated, combo, [this](int index) { UserActivated(index); });
  ApplyStyle();
}

// While the form description is read, the style, the entries and the
// colours come one by one: the widget takes them all at once here (the
// style brings the colours with it).
void TComboBox::Loaded() {
  ApplyStyle();
  ItemsChanged();
}

QComboBox* TComboBox::Combo() const { return static_cast<QComboBox*>(Widget()); }

void TComboBox::ItemsChanged() {
  if (Loading()) return;
  QComboBox* combo = Combo();
  const QSignalBlocker block(combo);
  // Clearing the widget also empties its edit field, so the typed text is saved here and put back
  // when no entry is selected.
  const QString typed = combo->isEditable() ? combo->currentText() : QString();
  combo->clear();
  for (const std::string& s : items_.Items()) combo->addItem(QString::fromStdString(s));
  // The index is kept by position: with three entries left, 4 becomes -1, while 1 stays 1
  // whichever entry now stands there.
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  combo->setCurrentIndex(itemIndex_);
  if (itemIndex_ < 0 && combo->isEditable()) combo->setEditText(typed);
}

void TComboBox::SetItemIndex(int index) {
  // The range is checked even while loading, so the entries have to be set before the index.
  if (index < -1 || index >= items_.Count())
    throw Exception("Invalid item index " + std::to_string(index));
  itemIndex_ = index;
  if (Loading()) return;
  QComboBox* combo = Combo();
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(index);
  if (index < 0 && combo->isEditable()) combo->setEditText(QString());
}

void TComboBox::UserActivated(int index) {
  itemIndex_ = index;
  if (OnChange) vcl::Guarded([this] { OnChange(this); });
}

void TComboBox::UserEdited() {
  // Typing the exact text of an entry selects it; other text leaves a negative index, and Text
  // then reads the edit field.
  itemIndex_ = items_.IndexOf(Combo()->currentText().toStdString());
  if (OnChange) vcl::Guarded([this] { OnChange(this); });
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  if (style_ == style) return;
  style_ = style;
  ApplyStyle();
}

void TComboBox::ApplyStyle() {
  if (Loading()) return;
  QComboBox* combo = Combo();
  const QSignalBlocker block(combo);
  const bool editable = style_ != csDropDownList;
  if (combo->isEditable() != editable) {
    combo->setEditable(editable);
    if (editable) {
      // Without this, Enter would add the typed text to the widget's list, which would no longer
      // match items_.
      combo->setInsertPolicy(QComboBox::NoInsert);
      // Qt destroys the line edit when editing is turned off, and the connection goes with it, so
      // each switch back to editable connects the new one.
      QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [this] { UserEdited(); });
    }
  }
  combo->setCurrentIndex(itemIndex_);
  ApplyColours();
}

void TComboBox::SetDropDownCount(int count) {
  // Zero and negative counts become 1.
  dropDownCount_ = std::max(1, count);
  Combo()->setMaxVisibleItems(dropDownCount_);
}

std::string TComboBox::Text() const {
  if (style_ != csDropDownList) return Combo()->currentText().toStdString();
  return itemIndex_ >= 0 ? items_.Strings(itemIndex_) : std::string();
}

void TComboBox::SetText(const std::string& text) {
  const int index = items_.IndexOf(text);
  itemIndex_ = index;
  QComboBox* combo = Combo();
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(index);
  if (index < 0 && combo->isEditable()) combo->setEditText(QString::fromStdString(text));
}

void TComboBox::SetColor(TColor color) {
  TWinControl::SetColor(color);
  ApplyColours();
}

void TComboBox::FontChanged() {
  TWinControl::FontChanged();
  ApplyColours();
}

void TComboBox::ApplyColours() {
  if (Loading()) return;
  QComboBox* combo = Combo();
  QPalette palette = combo->palette();
  const QColor field = ToQColor(Color()), text = ToQColor(Font().Color());
  // A list draws its field as a button, an editable box as an edit field.
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) palette.setColor(role, field);
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
    palette.setColor(role, text);
  combo->setPalette(palette);
  if (combo->lineEdit()) combo->lineEdit()->setPalette(palette);
}
