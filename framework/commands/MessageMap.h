#pragma once

#include <span>
#include <type_traits>

#include "core/Types.h"

class CCmdTarget;
class CCmdUI;
struct CREATESTRUCT;

inline constexpr UINT WM_CREATE = 0x0001;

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
    UINT nID;
    UINT nLastID;
    union {
        void (*command)(CCmdTarget&);
        void (*commandRange)(CCmdTarget&, UINT);
        BOOL (*commandRangeEx)(CCmdTarget&, UINT);
        void (*updateUI)(CCmdTarget&, CCmdUI*);
        int (*create)(CCmdTarget&, CREATESTRUCT*);
    };
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    std::span<const AFX_MSGMAP_ENTRY> entries;
};

namespace korvan::detail {

template <class Pmf> struct MemberClass;
template <class R, class C, class... Args> struct MemberClass<R (C::*)(Args...)> {
    using type = C;
};

template <auto Pmf> using ClassOf = typename MemberClass<decltype(Pmf)>::type;

} // namespace korvan::detail

template <auto Pmf> constexpr AFX_MSGMAP_ENTRY OnCommand(UINT nID)
{
    AFX_MSGMAP_ENTRY entry{MessageKind::Command, nID, nID, {}};
    entry.command = [](CCmdTarget& target) { (static_cast<korvan::detail::ClassOf<Pmf>&>(target).*Pmf)(); };
    return entry;
}

template <auto Pmf> constexpr AFX_MSGMAP_ENTRY OnCommandRange(UINT nFirstID, UINT nLastID)
{
    AFX_MSGMAP_ENTRY entry{MessageKind::CommandRange, nFirstID, nLastID, {}};
    entry.commandRange = [](CCmdTarget& target, UINT nID) {
        (static_cast<korvan::detail::ClassOf<Pmf>&>(target).*Pmf)(nID);
    };
    return entry;
}

template <auto Pmf> constexpr AFX_MSGMAP_ENTRY OnCommandRangeEx(UINT nFirstID, UINT nLastID)
{
    AFX_MSGMAP_ENTRY entry{MessageKind::CommandRangeEx, nFirstID, nLastID, {}};
    entry.commandRangeEx = [](CCmdTarget& target, UINT nID) {
        return (static_cast<korvan::detail::ClassOf<Pmf>&>(target).*Pmf)(nID);
    };
    return entry;
}

template <auto Pmf> constexpr AFX_MSGMAP_ENTRY OnUpdateCommandUI(UINT nID, UINT nLastID = 0)
{
    AFX_MSGMAP_ENTRY entry{MessageKind::UpdateCommandUI, nID, nLastID == 0 ? nID : nLastID, {}};
    entry.updateUI = [](CCmdTarget& target, CCmdUI* pCmdUI) {
        (static_cast<korvan::detail::ClassOf<Pmf>&>(target).*Pmf)(pCmdUI);
    };
    return entry;
}

template <auto Pmf> constexpr AFX_MSGMAP_ENTRY OnWmCreate()
{
    AFX_MSGMAP_ENTRY entry{MessageKind::Create, WM_CREATE, WM_CREATE, {}};
    entry.create = [](CCmdTarget& target, CREATESTRUCT* pCreate) {
        return (static_cast<korvan::detail::ClassOf<Pmf>&>(target).*Pmf)(pCreate);
    };
    return entry;
}
