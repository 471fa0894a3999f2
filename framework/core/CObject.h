#pragma once

#include "core/CRuntimeClass.h"
#include "core/Diagnostics.h"
#include "core/Types.h"

namespace korvan::core {

// The root of every framework class that has a run-time record.
class CObject {
public:
    virtual ~CObject() = default;

    static const CRuntimeClass* GetThisClass();
    virtual const CRuntimeClass* GetRuntimeClass() const { return GetThisClass(); }
    bool IsKindOf(const CRuntimeClass* pClass) const;

#ifdef _DEBUG
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;
#endif

protected:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// Checked down-cast along the run-time records: null when pObject is not a T.
template <class T> T* DynamicDowncast(CObject* pObject)
{
    if (pObject == nullptr || !pObject->IsKindOf(T::GetThisClass()))
        return nullptr;
    return static_cast<T*>(pObject);
}

} // namespace korvan::core
