#pragma once

#include "commands/MessageMap.h"
#include "core/CObject.h"

namespace korvan::commands {

class CCmdUI;

// What a command route is asked to do with a command number.
struct CommandRequest {
    enum class Code {
        Command,  // run the command's handler
        UpdateUI, // let the command's update handler set pCmdUI's state
        Probe,    // only tell whether some map names the command
    };
    core::UINT nID;
    Code code;
    CCmdUI* pCmdUI = nullptr;
};

// Anything that can answer commands through its message map.
class CCmdTarget : public core::CObject {
public:
    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }

    // Offers the request along this target's route. The base offers it to the
    // target's own maps only; windows, views and documents extend the route.
    // Returns true once a map names the command.
    virtual bool OnCmdMsg(const CommandRequest& request);

    // Convenience forms of OnCmdMsg.
    bool ExecuteCommand(core::UINT nID) { return OnCmdMsg({nID, CommandRequest::Code::Command}); }
    bool HandlesCommand(core::UINT nID) { return OnCmdMsg({nID, CommandRequest::Code::Probe}); }

protected:
    // Looks the request up in this object's own chain of maps, most derived first.
    bool DispatchToOwnMaps(const CommandRequest& request);
    // The most derived entry of that kind and number, or null.
    const AFX_MSGMAP_ENTRY* FindEntry(MessageKind kind, core::UINT nID) const;
};

} // namespace korvan::commands
