#pragma once

#include <Qt>
#include <optional>
#include <vector>

#include "resources/AcceleratorTable.h"

namespace korvan::windows {

// An accelerator table translated to Qt's keys: which command a key press gives.
class KeyTable {
public:
    KeyTable() = default;
    explicit KeyTable(const resources::AcceleratorTable& table);

    std::optional<unsigned int> CommandFor(int key, Qt::KeyboardModifiers modifiers) const;

private:
    struct Entry {
        int key;
        Qt::KeyboardModifiers modifiers;
        unsigned int command;
    };
    std::vector<Entry> m_entries;
};

} // namespace korvan::windows
