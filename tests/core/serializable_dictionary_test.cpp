/*
 * Checks a dictionary that is saved as two parallel lists: OnBeforeSerialize fills keys and values
 * from the map, and OnAfterDeserialize rebuilds the map from them.
 */
#include "core/serializable_dictionary.h"

#include <gmock/gmock.h>

namespace Zelmor::Glinterra
{
namespace
{
using namespace testing;
using Dictionary = SerializableDictionary<int, std::string>;

TEST(SerializableDictionary, StoringAndLoadingReplaceWhatWasThere)
{
    Dictionary stored;
    stored[9] = "removed";
    stored.OnBeforeSerialize();
    // The lists still hold 9 at this point, so the next OnBeforeSerialize has to replace them and
    // not append.
    stored.erase(9);
    stored.insert({{1, "one"}, {2, "two"}});
    stored.OnBeforeSerialize();

    Dictionary loaded;
    loaded[7] = "stale";
    loaded.keys = stored.keys;
    loaded.values = stored.values;
    loaded.OnAfterDeserialize();

    EXPECT_THAT(loaded, UnorderedElementsAre(Pair(1, "one"), Pair(2, "two")));
    EXPECT_EQ(loaded.keys, stored.keys);
}

TEST(SerializableDictionary, ListsOfDifferentLengthsLoadNothing)
{
    Dictionary dictionary;
    dictionary[7] = "stale";
    dictionary.keys = {1, 2, 3};
    dictionary.values = {"one", "two"};

    EXPECT_THAT([&] { dictionary.OnAfterDeserialize(); },
                ThrowsMessage<std::invalid_argument>(StartsWith("there are 3 keys and 2 values after")));
    // The old entries go even though loading fails, so no stale 7 remains.
    EXPECT_THAT(dictionary, IsEmpty());
}

TEST(SerializableDictionary, LoadingStopsAtARepeatedKey)
{
    Dictionary dictionary;
    dictionary.keys = {1, 1, 2};
    dictionary.values = {"first", "second", "third"};

    EXPECT_THROW(dictionary.OnAfterDeserialize(), std::invalid_argument);
    // Pairs ahead of the repeated key stay loaded, and the 2 after it is never reached.
    EXPECT_THAT(dictionary, ElementsAre(Pair(1, "first")));
}
} // namespace
} // namespace Zelmor::Glinterra
