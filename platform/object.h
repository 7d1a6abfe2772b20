// CObject and CRuntimeClass: stored objects that know their class name, created by name when
// a file is read.
#pragma once

#include <memory>

#include <wx/string.h>

namespace varek {

class CArchive;
class CObject;

// Which way an object and its file go: the file written from the object, or read into it.
enum class FileDirection { Store = 0, Load = 1 };

// Run-time class of a persistent object: its name and, for classes that can be created by
// name, a factory. One static instance per class, made by the VAREK_*_SERIAL macros below.
struct CRuntimeClass {
    const char* className;
    const CRuntimeClass* baseClass;        // null for CObject
    std::unique_ptr<CObject> (*factory)(); // null when the class cannot be created by name

    // A new object of this class, or null when the class has no factory.
    std::unique_ptr<CObject> CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;

    // The registered class of that exact name (case-sensitive), or null.
    static const CRuntimeClass* FromName(const wxString& name);
    // A new object of the class registered under `name`, or null.
    static std::unique_ptr<CObject> CreateObject(const wxString& name);
};

// Registers a class for creation by name; used through VAREK_IMPLEMENT_SERIAL.
class RuntimeClassRegistration {
public:
    explicit RuntimeClassRegistration(const CRuntimeClass* runtimeClass);
};

// Root of the persistent classes. Serialize writes or reads the object's own fields; the
// archive's direction decides which.
class CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    CObject(CObject&&) = default;
    CObject& operator=(CObject&&) = default;
};

} // namespace varek

// In the class body: declares the run-time class and the factory.
#define VAREK_DECLARE_SERIAL(Class)                                                                \
public:                                                                                            \
    static const ::varek::CRuntimeClass class##Class;                                              \
    const ::varek::CRuntimeClass* GetRuntimeClass() const override                                 \
    {                                                                                              \
        return &class##Class;                                                                      \
    }                                                                                              \
    static std::unique_ptr<::varek::CObject> CreateObjectOf##Class();

// In one .cpp inside namespace varek: defines the run-time class and registers it under
// `name`, the name objects are created by (kept when the C++ class is renamed).
#define VAREK_IMPLEMENT_SERIAL(Class, Base, name)                                                  \
    std::unique_ptr<::varek::CObject> Class::CreateObjectOf##Class()                               \
    {                                                                                              \
        return std::make_unique<Class>();                                                          \
    }                                                                                              \
    const ::varek::CRuntimeClass Class::class##Class {                                             \
        name, &Base::class##Base, &Class::CreateObjectOf##Class                                    \
    };                                                                                             \
    static const ::varek::RuntimeClassRegistration registration##Class{&Class::class##Class};

#define VAREK_RUNTIME_CLASS(Class) (&Class::class##Class)
