#pragma once

#include <memory>

#include "core/CObject.h"

namespace korvan::windows {

// Deletes the object at the next turn of the event loop. Windows and documents
// close from inside their own handlers; they cannot be deleted there.
void DeleteLater(std::unique_ptr<core::CObject> object);

// Deletes whatever is still waiting; the entry point calls it before Qt goes.
void DeleteDeferredObjects();

} // namespace korvan::windows
