#include "windows/KeyTable.h"

#include "resources/ResourceConstants.h"

namespace korvan::windows {

namespace {

using resources::AcceleratorFlag::Alt;
using resources::AcceleratorFlag::Control;
using resources::AcceleratorFlag::Shift;
using resources::AcceleratorFlag::VirtualKey;

// Virtual-key codes of the keys a table may name, as Qt calls them. Letters and
// digits share their codes with Qt's keys.
std::optional<int> QtKeyOf(int virtualKey)
{
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;
    if (virtualKey >= VK_F1 && virtualKey <= VK_F1 + 23)
        return Qt::Key_F1 + (virtualKey - VK_F1);
    switch (virtualKey) {
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        return std::nullopt;
    }
}

Qt::KeyboardModifiers ModifiersOf(std::uint16_t flags)
{
    Qt::KeyboardModifiers modifiers;
    if (flags & Shift)
        modifiers |= Qt::ShiftModifier;
    if (flags & Control)
        modifiers |= Qt::ControlModifier;
    if (flags & Alt)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

} // namespace

KeyTable::KeyTable(const resources::AcceleratorTable& table)
{
    for (const resources::Accelerator& accelerator : table.entries) {
        if ((accelerator.flags & VirtualKey) == 0)
            continue;
        if (auto key = QtKeyOf(accelerator.key))
            m_entries.push_back({*key, ModifiersOf(accelerator.flags), accelerator.command});
    }
}

std::optional<unsigned int> KeyTable::CommandFor(int key, Qt::KeyboardModifiers modifiers) const
{
    // Keypad and group-switch bits say where a key came from, not which it is.
    const Qt::KeyboardModifiers relevant = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    for (const Entry& entry : m_entries) {
        if (entry.key == key && entry.modifiers == relevant)
            return entry.command;
    }
    return std::nullopt;
}

} // namespace korvan::windows
