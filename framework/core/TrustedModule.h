#pragma once

#include <string>

namespace korvan::core {

// Loads a module of our own, as dlopen does, once it has shown that it is
// ours and whole. The file must be a regular file that neither it nor any
// folder on its path lets anyone but its owner change (a folder with the
// sticky bit, like /tmp, lets others add entries but not touch ours), each
// owned by the user or root; and it must be an ELF shared object for this
// machine whose loaded segments all lie inside it, since mapping a cut file
// ends the process with a bus error at its first touch past the end. What is
// checked is the file that is loaded: both go through one open descriptor,
// which stays open, since a loaded module is never unloaded. The handle, or
// nullptr with the reason in why.
void* LoadTrustedModule(const std::string& file, std::string& why);

} // namespace korvan::core
