#pragma once

#include <QIcon>

namespace korvan::windows {

// The images of icon resource nID as one QIcon, loaded once and shared; empty
// when there is none.
QIcon LoadResourceIcon(unsigned int nID);

} // namespace korvan::windows
