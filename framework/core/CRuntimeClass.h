#pragma once

#include <memory>

namespace korvan::core {

class CObject;

// The run-time record of a class: its name, its base, and, for classes the
// framework creates by record (documents, views, child frames), a factory.
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    std::unique_ptr<CObject> (*m_pfnCreateObject)();
    // A function rather than a pointer so that records never depend on the
    // order in which static storage is initialised.
    const CRuntimeClass* (*m_pfnGetBaseClass)();

    // Null when the class has no factory.
    std::unique_ptr<CObject> CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

// Records for use in a class's static GetThisClass():
//   static constexpr CRuntimeClass record = DynamicClass<CKORVANDoc, CDocument>("CKORVANDoc");
template <class T, class Base> constexpr CRuntimeClass DynamicClass(const char* name)
{
    return {name, static_cast<int>(sizeof(T)), []() -> std::unique_ptr<CObject> { return std::make_unique<T>(); },
            &Base::GetThisClass};
}

template <class T, class Base> constexpr CRuntimeClass IdentifiedClass(const char* name)
{
    return {name, static_cast<int>(sizeof(T)), nullptr, &Base::GetThisClass};
}

// The record of T, as the platform's RUNTIME_CLASS(T) gives it.
template <class T> const CRuntimeClass* RuntimeClass()
{
    return T::GetThisClass();
}

} // namespace korvan::core
