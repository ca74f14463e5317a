#include "engine/serialization/NrbfTypeInfo.h"

#include "engine/core/EscapedText.h"
#include "engine/serialization/NrbfPrimitive.h"

namespace engine::nrbf {

std::string TypeInfo::Describe() const {
    switch (binaryType) {
        case BinaryType::Primitive: return std::string(PrimitiveTypeName(primitiveType));
        case BinaryType::String: return "String";
        case BinaryType::Object: return "Object";
        case BinaryType::SystemClass:
        case BinaryType::Class: return "class " + EscapedText(className);
        case BinaryType::ObjectArray: return "Object[]";
        case BinaryType::StringArray: return "String[]";
        case BinaryType::PrimitiveArray: return std::string(PrimitiveTypeName(primitiveType)) + "[]";
    }
    return "unknown type";
}

}  // namespace engine::nrbf
