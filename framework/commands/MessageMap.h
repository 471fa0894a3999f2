#pragma once

#include <span>
#include <type_traits>

#include "core/Types.h"

namespace korvan::windows {
struct CREATESTRUCT;
} // namespace korvan::windows

namespace korvan::commands {

class CCmdTarget;
class CCmdUI;

inline constexpr core::UINT WM_CREATE = 0x0001;

// A class's message map is a static table of entries chained to its base class's
// table. Handlers are member functions, bound through templates so that the table
// holds plain function pointers and no casts:
//
//   const AFX_MSGMAP* CKORVANDoc::GetThisMessageMap()
//   {
//       static constexpr AFX_MSGMAP_ENTRY entries[] = {
//           OnCommand<&CKORVANDoc::OnProfileDrawAirfoil>(ID_PROFILE_DRAWAIRFOIL),
//       };
//       static constexpr AFX_MSGMAP map{&CDocument::GetThisMessageMap, entries};
//       return &map;
//   }

enum class MessageKind {
    Command,         // void Handler()
    CommandRange,    // void Handler(UINT nID), for nID in [nID, nLastID]
    CommandRangeEx,  // BOOL Handler(UINT nID): FALSE lets the route go on to the next target
    UpdateCommandUI, // void Handler(CCmdUI* pCmdUI), for nID in [nID, nLastID]
    Create,          // int OnCreate(CREATESTRUCT*), the window message WM_CREATE
};

struct AFX_MSGMAP_ENTRY {
    MessageKind kind;
    core::UINT nID;
    core::UINT nLastID;
    union {
        void (*command)(CCmdTarget&);
        void (*commandRange)(CCmdTarget&, core::UINT);
        core::BOOL (*commandRangeEx)(CCmdTarget&, core::UINT);
        void (*updateUI)(CCmdTarget&, CCmdUI*);
        int (*create)(CCmdTarget&, windows::CREATESTRUCT*);
    };
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    std::span<const AFX_MSGMAP_ENTRY> entries;
};

namespace detail {

template <class Pmf> struct MemberClass;
template <class R, class C, class... Args> struct MemberClass<R (C::*)(Args...)> {
    using type = C;
};

template <auto Pmf> using ClassOf = typename MemberClass<decltype(Pmf)>::type;

} // namespace detail

template <auto Pmf> constexpr AFX_MSGMAP_ENTRY OnCommand(core::UINT nID)
{
    AFX_MSGMAP_ENTRY entry{MessageKind::Command, nID, nID, {}};
    entry.command = [](CCmdTarget& target) { (static_cast<korvan::commands::detail::ClassOf<Pmf>&>(target).*Pmf)(); };
    return entry;
}

template <auto Pmf> constexpr AFX_MSGMAP_ENTRY OnCommandRange(core::UINT nFirstID, core::UINT nLastID)
{
    AFX_MSGMAP_ENTRY entry{MessageKind::CommandRange, nFirstID, nLastID, {}};
    entry.commandRange = [](CCmdTarget& target, core::UINT nID) {
        (static_cast<korvan::commands::detail::ClassOf<Pmf>&>(target).*Pmf)(nID);
    };
    return entry;
}

template <auto Pmf> constexpr AFX_MSGMAP_ENTRY OnCommandRangeEx(core::UINT nFirstID, core::UINT nLastID)
{
    AFX_MSGMAP_ENTRY entry{MessageKind::CommandRangeEx, nFirstID, nLastID, {}};
    entry.commandRangeEx = [](CCmdTarget& target, core::UINT nID) {
        return (static_cast<korvan::commands::detail::ClassOf<Pmf>&>(target).*Pmf)(nID);
    };
    return entry;
}

template <auto Pmf> constexpr AFX_MSGMAP_ENTRY OnUpdateCommandUI(core::UINT nID, core::UINT nLastID = 0)
{
    AFX_MSGMAP_ENTRY entry{MessageKind::UpdateCommandUI, nID, nLastID == 0 ? nID : nLastID, {}};
    entry.updateUI = [](CCmdTarget& target, CCmdUI* pCmdUI) {
        (static_cast<korvan::commands::detail::ClassOf<Pmf>&>(target).*Pmf)(pCmdUI);
    };
    return entry;
}

template <auto Pmf> constexpr AFX_MSGMAP_ENTRY OnWmCreate()
{
    AFX_MSGMAP_ENTRY entry{MessageKind::Create, WM_CREATE, WM_CREATE, {}};
    entry.create = [](CCmdTarget& target, windows::CREATESTRUCT* pCreate) {
        return (static_cast<korvan::commands::detail::ClassOf<Pmf>&>(target).*Pmf)(pCreate);
    };
    return entry;
}

} // namespace korvan::commands
