#include "commands/CCmdTarget.h"

#include "commands/CCmdUI.h"

namespace {

bool Names(const AFX_MSGMAP_ENTRY& entry, MessageKind kind, UINT nID)
{
    return entry.kind == kind && entry.nID <= nID && nID <= entry.nLastID;
}

}  // namespace

const CRuntimeClass* CCmdTarget::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CCmdTarget, CObject>("CCmdTarget");
    return &record;
}

const CRuntimeClass* CCmdTarget::GetRuntimeClass() const
{
    return GetThisClass();
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP map{nullptr, {}};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

bool CCmdTarget::OnCmdMsg(const CommandRequest& request)
{
    return DispatchToOwnMaps(request);
}

bool CCmdTarget::DispatchToOwnMaps(const CommandRequest& request)
{
    const bool update = request.code == CommandRequest::Code::UpdateUI;
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY& entry : map->entries) {
            if (update) {
                if (!Names(entry, MessageKind::UpdateCommandUI, request.nID))
                    continue;
                ASSERT(request.pCmdUI != nullptr);
                entry.updateUI(*this, request.pCmdUI);
                return true;
            }
            if (Names(entry, MessageKind::Command, request.nID)) {
                if (request.code == CommandRequest::Code::Command)
                    entry.command(*this);
                return true;
            }
            if (Names(entry, MessageKind::CommandRange, request.nID)) {
                if (request.code == CommandRequest::Code::Command)
                    entry.commandRange(*this, request.nID);
                return true;
            }
        }
    }
    return false;
}
