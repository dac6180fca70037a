// Combo boxes: a windowed control over a QComboBox holding the entries of
// Items. OnChange fires only when the user picks an entry; setting
// ItemIndex or Text from code is silent. ItemIndex -1 shows no entry.
#pragma once

#include "platform/vcl/Control.h"
#include "platform/vcl/Strings.h"

class QComboBox;

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList };
using enum TComboBoxStyle;

class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* owner);

  QComboBox* Combo() const;
  bool PassInputToWidget() const override { return true; }

  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // -1 clears the selection; an index outside the entries throws Exception.
  void SetItemIndex(int index);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count);
  // The selected entry's text, or what the user typed in a drop-down field.
  std::string Text() const;
  // Selects the entry of that text; in a drop-down field other text is
  // shown as typed, in a list it selects nothing.
  void SetText(const std::string& text);

  void SetColor(TColor color) override;

  TNotifyEvent OnChange;

 protected:
  void FontChanged() override;
  void Loaded() override;

 private:
  void ApplyStyle();
  void ItemsChanged();
  void UserActivated(int index);
  void UserEdited();
  void ApplyColours();

  TStrings items_;
  int itemIndex_ = -1;
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
};
