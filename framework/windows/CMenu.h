#pragma once

#include <memory>
#include <vector>

#include "core/Types.h"

class QAction;
class QMenu;

// The popups of a menu bar, built from a menu resource. Every item's QAction
// carries its command number as data; popup titles and separators carry none.
class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL LoadMenu(UINT nIDResource);
    BOOL IsLoaded() const { return !m_popups.empty(); }

    const std::vector<std::unique_ptr<QMenu>>& Popups() const { return m_popups; }
    // The last popup holding a command in [nFirst, nLast], searched from the end.
    QMenu* FindPopupWithCommand(UINT nFirst, UINT nLast) const;

    static UINT CommandOf(const QAction* action);

private:
    std::vector<std::unique_ptr<QMenu>> m_popups;
};
