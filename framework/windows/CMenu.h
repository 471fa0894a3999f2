#pragma once

#include <memory>
#include <vector>

#include "core/Types.h"

class QAction;
class QMenu;

namespace korvan::windows {

// The popups of a menu bar, built from a menu resource. Every item's QAction
// carries its command number as data; popup titles and separators carry none.
class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    core::BOOL LoadMenu(core::UINT nIDResource);
    core::BOOL IsLoaded() const { return !m_popups.empty(); }

    const std::vector<std::unique_ptr<QMenu>>& Popups() const { return m_popups; }
    // The last popup holding a command in [nFirst, nLast], searched from the end.
    QMenu* FindPopupWithCommand(core::UINT nFirst, core::UINT nLast) const;

    static core::UINT CommandOf(const QAction* action);

private:
    std::vector<std::unique_ptr<QMenu>> m_popups;
};

} // namespace korvan::windows
