/*
 * Keeps the ownership tree: a component enters its owner's list when constructed, and its
 * destructor deletes what it owns before leaving that list.
 */
#include "platform/vcl/Component.h"

#include <algorithm>
#include <strings.h>

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->InsertComponent(this);
}

TComponent::~TComponent() {
  AddState(csDestroying);
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::BeginLoading() { AddState(csLoading); }

bool TComponent::Loading() const {
  // Looks one level up only: a component whose owner's owner is loading does not count as loading.
  return state_.Contains(csLoading) || (owner_ && owner_->state_.Contains(csLoading));
}

void TComponent::EndLoading() {
  RemoveState(csLoading);
  // The own flag is already cleared, so Loading no longer holds the children back. The copy lets
  // Loaded change the list during the loop.
  for (TComponent* c : std::vector<TComponent*>(components_)) c->Loaded();
  Loaded();
}

void TComponent::DestroyComponents() {
  // Owned components go in the reverse order of their creation.
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    // Unlinked first, so that the child's destructor does not call back into this list.
    last->owner_ = nullptr;
    delete last;
  }
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : components_)
    if (strcasecmp(c->Name().c_str(), name.c_str()) == 0) return c;
  return nullptr;
}

void TComponent::SetDesigning(bool designing) {
  if (designing) AddState(csDesigning); else RemoveState(csDesigning);
}

void TComponent::InsertComponent(TComponent* component) { components_.push_back(component); }

void TComponent::RemoveComponent(TComponent* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
}
