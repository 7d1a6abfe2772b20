// The registry of run-time classes by name, and the creation of stored objects from it.
#include "platform/object.h"

#include <map>
#include <string>

#include "platform/archive.h"

namespace varek {

namespace {

std::map<std::string, const CRuntimeClass*>& Registry()
{
    static std::map<std::string, const CRuntimeClass*> registry;
    return registry;
}

} // namespace

const CRuntimeClass CObject::classCObject{"CObject", nullptr, nullptr};

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const
{
    return factory ? factory() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* c = this; c; c = c->baseClass) {
        if (c == base) {
            return true;
        }
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const wxString& name)
{
    auto& registry = Registry();
    auto it = registry.find(name.utf8_string());
    return it == registry.end() ? nullptr : it->second;
}

std::unique_ptr<CObject> CRuntimeClass::CreateObject(const wxString& name)
{
    const CRuntimeClass* c = FromName(name);
    return c ? c->CreateObject() : nullptr;
}

RuntimeClassRegistration::RuntimeClassRegistration(const CRuntimeClass* runtimeClass)
{
    Registry()[runtimeClass->className] = runtimeClass;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

} // namespace varek
