#pragma once

namespace korvan::windows {

enum class LockKey { Caps, Num, Scroll };

// Whether the lock key is on: read from the keyboard's indicators where the
// window system tells them (X11's keyboard extension), otherwise followed from
// the key presses the application has seen since it started.
bool IsLockKeyOn(LockKey key);

// Starts following lock-key presses; the application calls it once at start-up.
void FollowLockKeys();

} // namespace korvan::windows
