/*
 * Methods that take an index check it first, then edit items_ and call Changed last, so a handler
 * sees the list already updated. A bad index throws before anything is touched and sends no
 * notice. Assign goes through SetItems, which replaces everything under a single notice.
 */
#include "platform/vcl/Strings.h"

#include <algorithm>
#include <utility>

#include "platform/base/Exception.h"

void TStrings::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

void TStrings::Changed() {
  if (OnChange) OnChange();
}

const std::string& TStrings::Strings(int index) const {
  CheckIndex(index);
  return items_[static_cast<size_t>(index)];
}

void TStrings::SetStrings(int index, const std::string& text) {
  CheckIndex(index);
  items_[static_cast<size_t>(index)] = text;
  Changed();
}

int TStrings::Add(const std::string& text) {
  items_.push_back(text);
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int index, const std::string& text) {
  // Count itself is allowed here, unlike in CheckIndex: it appends.
  if (index < 0 || index > Count())
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  items_.insert(items_.begin() + index, text);
  Changed();
}

void TStrings::Delete(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
  Changed();
}

void TStrings::Clear() {
  // An empty list stays silent, so clearing twice notifies once.
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

int TStrings::IndexOf(const std::string& text) const {
  const auto it = std::find(items_.begin(), items_.end(), text);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TStrings::Assign(const TStrings& other) {
  // Self-assignment sends no notice.
  if (&other == this) return;
  SetItems(other.items_);
}

void TStrings::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  Changed();
}
