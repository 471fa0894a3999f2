#include "windows/DeferredDelete.h"

#include <QTimer>
#include <vector>

namespace korvan::windows {

using namespace korvan::core;

namespace {

std::vector<std::unique_ptr<CObject>>& Pending()
{
    static std::vector<std::unique_ptr<CObject>> pending;
    return pending;
}

} // namespace

void DeleteLater(std::unique_ptr<CObject> object)
{
    const bool first = Pending().empty();
    Pending().push_back(std::move(object));
    if (first)
        QTimer::singleShot(0, &DeleteDeferredObjects);
}

void DeleteDeferredObjects()
{
    // Deleting one object may defer another: take turns until none is left.
    while (!Pending().empty()) {
        std::vector<std::unique_ptr<CObject>> batch;
        batch.swap(Pending());
        batch.clear();
    }
}

} // namespace korvan::windows
