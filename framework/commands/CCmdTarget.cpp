/*
 * Answers command requests from an object's chain of message maps, searched from the most derived
 * class towards the base. OnCmdMsg hands the request to DispatchToOwnMaps, which either runs an
 * update handler found by FindEntry or walks the maps itself for command entries. A false result
 * tells the caller that this target left the request unanswered.
 */
#include "commands/CCmdTarget.h"

#include "commands/CCmdUI.h"

namespace korvan::commands {

using namespace korvan::core;

namespace {

bool Names(const AFX_MSGMAP_ENTRY& entry, MessageKind kind, UINT nID)
{
    // Both ends are inclusive, and a single command has nLastID equal to nID. An entry for 100 to
    // 103 matches 103 but not 104.
    return entry.kind == kind && entry.nID <= nID && nID <= entry.nLastID;
}

} // namespace

const CRuntimeClass* CCmdTarget::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CCmdTarget, CObject>("CCmdTarget");
    return &record;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The null base function ends every walk along the chain.
    static constexpr AFX_MSGMAP map{nullptr, {}};
    return &map;
}

bool CCmdTarget::OnCmdMsg(const CommandRequest& request)
{
    return DispatchToOwnMaps(request);
}

bool CCmdTarget::DispatchToOwnMaps(const CommandRequest& request)
{
    if (request.code == CommandRequest::Code::UpdateUI) {
        const AFX_MSGMAP_ENTRY* entry = FindEntry(MessageKind::UpdateCommandUI, request.nID);
        if (entry == nullptr)
            return false;
        ASSERT(request.pCmdUI != nullptr);
        // Cleared before each handler because the same CCmdUI may already have been passed on by
        // an earlier target, whose flag would make this answer look like a refusal.
        request.pCmdUI->m_bContinueRouting = false;
        entry->updateUI(*this, request.pCmdUI);
        // A handler that finds nothing to do here lets the next target answer.
        return !request.pCmdUI->m_bContinueRouting;
    }
    // A command entry and a range entry compete: the first on the chain wins.
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY& entry : map->entries) {
            const bool single = Names(entry, MessageKind::Command, request.nID);
            const bool range = Names(entry, MessageKind::CommandRange, request.nID);
            const bool rangeEx = Names(entry, MessageKind::CommandRangeEx, request.nID);
            if (!single && !range && !rangeEx)
                continue;
            // A probe stops here without running a handler, so a CommandRangeEx entry counts even
            // if its handler would return FALSE.
            if (request.code != CommandRequest::Code::Command)
                return true;
            // FALSE ends the search of this object too: entries further down its chain are not
            // tried.
            if (rangeEx)
                return entry.commandRangeEx(*this, request.nID) != FALSE;
            if (single)
                entry.command(*this);
            else
                entry.commandRange(*this, request.nID);
            return true;
        }
    }
    return false;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(MessageKind kind, UINT nID) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY& entry : map->entries) {
            if (Names(entry, kind, nID))
                return &entry;
        }
    }
    return nullptr;
}

} // namespace korvan::commands
