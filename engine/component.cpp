/*
 * Passes a component's requests on to the world of its node, naming the component as owner of its
 * routines. Whatever reaches the world needs node_ to be set; IsActive tests it.
 */
#include "engine/component.h"

#include "engine/node.h"
#include "engine/world.h"

namespace baize::engine {

Component::~Component() = default;

World& Component::GetWorld() const { return node_->GetWorld(); }

bool Component::IsActive() const { return node_ != nullptr && node_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  // This check comes before GetWorld, so a component without a node gets an empty handle.
  if (!IsActive()) return {};
  return GetWorld().Routines().Start(std::move(routine), this, std::move(name));
}

void Component::StopRoutine(const RoutineHandle& handle) { GetWorld().Routines().Stop(handle); }

void Component::StopRoutine(const std::string& name) { GetWorld().Routines().StopNamed(this, name); }

void Component::StopAllRoutines() { GetWorld().Routines().StopAll(this); }

void Component::SetUpdating(bool updating) {
  // The world is told only of real changes, not of repeated settings.
  if (updating == updating_) return;
  updating_ = updating;
  GetWorld().RegisterUpdating(*this, updating);
}

}  // namespace baize::engine
