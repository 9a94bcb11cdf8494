/*
 * Delays the deletion of unreferenced objects by queueing them in the current Run, which later
 * deletes those still without a reference.
 */
#include "base/Object.h"

#include "base/Run.h"

namespace zorvy {

Object::~Object() {
    // Weak handles share this flag, and read it after the object is gone.
    if (alive_) *alive_ = false;
}

void Object::awaitDestruction() const {
    // An object that is picked up and dropped again is queued only once, or it would be deleted
    // twice.
    if (std::exchange(awaitingDestruction_, true)) return;
    if (Run* run = Run::currentOrNull()) {
        run->unreferenced_.push_back(this);
    } else {
        delete this;
    }
}

void Object::destroyIfUnreferenced() const {
    if (references_ == 0) {
        // The flag stays set during deletion, so a `Ref` made and dropped in a destructor does not
        // queue the object again.
        delete this;
    } else {
        // Somebody holds it again, so the next drop must be able to queue it.
        awaitingDestruction_ = false;
    }
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

}  // namespace zorvy
