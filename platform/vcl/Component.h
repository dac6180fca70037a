// The component tree: every component has an owner that destroys it, a name
// and a tag. Controls, forms, timers and the non-visual components derive
// from TComponent.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/Types.h"

class TObject {
 public:
  virtual ~TObject() = default;
};

enum class TComponentStateKind { csLoading, csDesigning, csDestroying };
using enum TComponentStateKind;
using TComponentState = Set<TComponentStateKind>;

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
  // The owned component of that name, compared without regard to case; null when none.
  TComponent* FindComponent(const std::string& name) const;

  TComponentState ComponentState() const { return state_; }
  // A form description being read: the component and those it owns are in
  // the loading state, and work that depends on the finished description
  // (such as a label's size following its text) waits for Loaded.
  void BeginLoading();
  // Ends the loading state and tells every owned component (then the
  // component itself) that loading is over.
  void EndLoading();
  // True while the component's own description, or its owner's, is read.
  bool Loading() const;
  // Destroys the owned components, the last created first.
  void DestroyComponents();
  // Puts the component in the designer's state (or takes it out of it).
  void SetDesigning(bool designing);

 protected:
  // Called once the form description that created the component has been read.
  virtual void Loaded() {}
  void AddState(TComponentStateKind kind) { state_ << kind; }
  void RemoveState(TComponentStateKind kind) { state_ >> kind; }

 private:
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  TComponent* owner_ = nullptr;
  std::string name_;
  int tag_ = 0;
  std::vector<TComponent*> components_;
  TComponentState state_;
};
