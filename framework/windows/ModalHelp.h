#pragma once

#include "core/Types.h"

namespace korvan::windows {

// The help context F1 asks for while a modal window is open: a message box
// asks for its message's, a dialog for its template's. The innermost modal
// window's context counts; 0 is none.
class ModalHelpContext {
public:
    explicit ModalHelpContext(core::DWORD context);
    ~ModalHelpContext();
    ModalHelpContext(const ModalHelpContext&) = delete;
    ModalHelpContext& operator=(const ModalHelpContext&) = delete;

private:
    core::DWORD m_previous;
};

// The context of the innermost open modal window, 0 when there is none.
core::DWORD OpenModalHelpContext();

} // namespace korvan::windows
