/*
 * Creates objects from run-time records and tests ancestry by following their base functions.
 */
#include "core/CRuntimeClass.h"

#include "core/CObject.h"

namespace korvan::core {

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == nullptr)
        return nullptr;
    return m_pfnCreateObject();
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* record = this; record != nullptr;
         record = record->m_pfnGetBaseClass ? record->m_pfnGetBaseClass() : nullptr) {
        // Records compare by address; a class counts as derived from itself.
        if (record == pBaseClass)
            return true;
    }
    return false;
}

} // namespace korvan::core
