/*
 * Keeps the current help context in one global that nested guards save and restore, so guards must
 * end in reverse order.
 */
#include "windows/ModalHelp.h"

namespace korvan::windows {

using namespace korvan::core;

namespace {

DWORD g_context = 0;

} // namespace

ModalHelpContext::ModalHelpContext(DWORD context) : m_previous(g_context)
{
    g_context = context;
}

ModalHelpContext::~ModalHelpContext()
{
    g_context = m_previous;
}

DWORD OpenModalHelpContext()
{
    return g_context;
}

} // namespace korvan::windows
