/*
 * Keeps one process-wide pointer, which it never deletes; setting it replaces the last.
 */
#include "core/ApplicationFace.h"

namespace korvan::core {

namespace {
ApplicationFace* g_pFace = nullptr;
} // namespace

ApplicationFace* GetApplicationFace()
{
    return g_pFace;
}

void SetApplicationFace(ApplicationFace* pFace)
{
    g_pFace = pFace;
}

} // namespace korvan::core
