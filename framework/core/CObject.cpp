/*
 * Roots the run-time records and answers type questions from the record that the virtual
 * GetRuntimeClass returns.
 */
#include "core/CObject.h"

namespace korvan::core {

const CRuntimeClass* CObject::GetThisClass()
{
    // The null base function stops IsDerivedFrom's walk here.
    static constexpr CRuntimeClass record{"CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr};
    return &record;
}

bool CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

#ifdef _DEBUG
void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext& dc) const
{
    dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << reinterpret_cast<long long>(this) << "\n";
}
#endif

} // namespace korvan::core
