// Turns values into JSON and back, optionally through the save encoding: gzip, Base64, triple DES, Base64.
#pragma once

#include "core/saves/crypto.h"
#include "core/saves/gzip.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Zelmor::ZelmorLibs::Utils
{
/// Keeps a record's fields in the order in which they are written.
using Json = nlohmann::ordered_json;

/// Lays `source` over `target`: objects are filled in place, lists grow, and all else is replaced.
void Populate(Json& target, const Json& source);

/// `T` is whatever the JSON library converts; one that converts to null counts as absent.
/// Text that can't be decoded, or read as a `T`, throws.
template <typename T>
class SerializationHelper
{
public:
    static std::optional<std::string> Serialize(const T& objectToSerialize, bool encrypt)
    {
        const Json json = objectToSerialize;
        if (json.is_null())
            return std::nullopt;
        return encrypt ? Crypto::Encrypt(GZip::CompressData(json.dump()).value()) : json.dump();
    }

    static T Deserialize(std::string_view dataToDeserialize, bool decrypt)
    {
        if (dataToDeserialize.empty())
            throw std::invalid_argument("dataToDeserialize cannot be null or empty!");
        return Read(Parse(dataToDeserialize, decrypt));
    }

    static void DeserializeInto(std::string_view dataToDeserialize, T& objectToLoadInto, bool decrypt)
    {
        if (dataToDeserialize.empty())
            return;
        Json json = objectToLoadInto;
        Populate(json, Parse(dataToDeserialize, decrypt));
        json.get_to(objectToLoadInto);
    }

    static void CloneObject(T& objectToFill, const T& objectToBeClonned)
    {
        DeserializeInto(Serialize(objectToBeClonned, false).value_or(""), objectToFill, false);
    }

private:
    static Json Parse(std::string_view data, bool decrypt)
    {
        return decrypt ? Json::parse(GZip::DecompressData(Crypto::Decrypt(data)).value_or("")) : Json::parse(data);
    }

    static T Read(const Json& json)
    {
        // The library would quietly cut a fraction or an oversized number down to fit.
        if constexpr (std::same_as<T, int>)
        {
            if (!json.is_number_integer() || json.get<double>() != json.get<int>())
                throw std::invalid_argument("the value is not a 32-bit integer");
        }
        return json.get<T>();
    }
};

/// The same with the save encoding always on.
namespace SerializationExtensions
{
template <typename M>
std::optional<std::string> Serialize(const M& value)
{
    return SerializationHelper<M>::Serialize(value, true);
}

template <typename M>
M Deserialize(std::string_view data)
{
    return SerializationHelper<M>::Deserialize(data, true);
}
} // namespace SerializationExtensions
} // namespace Zelmor::ZelmorLibs::Utils
