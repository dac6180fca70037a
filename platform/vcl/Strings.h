// A list of strings as the class library's list controls hold their
// entries: Add, Insert, Delete, Clear, indexed access. A change notifies the
// owning control, which shows the new entries.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TStrings {
 public:
  TStrings() = default;
  TStrings(const TStrings&) = delete;
  TStrings& operator=(const TStrings&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // The entry at `index`; throws Exception for an index outside 0..Count-1.
  const std::string& Strings(int index) const;
  const std::string& operator[](int index) const { return Strings(index); }
  void SetStrings(int index, const std::string& text);

  // Appends and returns the new entry's index.
  int Add(const std::string& text);
  void Insert(int index, const std::string& text);
  void Delete(int index);
  void Clear();
  // The index of the first entry equal to `text` (case-sensitive); -1 when none.
  int IndexOf(const std::string& text) const;
  // Replaces the entries with those of `other`.
  void Assign(const TStrings& other);
  // Replaces the entries with `items`, with one change notice.
  void SetItems(std::vector<std::string> items);

  const std::vector<std::string>& Items() const { return items_; }

  // Called after every change.
  std::function<void()> OnChange;

 private:
  void CheckIndex(int index) const;
  void Changed();

  std::vector<std::string> items_;
};
