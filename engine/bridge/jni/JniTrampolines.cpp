/*
 * Gives Java's native methods distinct C function addresses that lead back to exports known by
 * class and name. functionFor() picks the row of the signature, reserves a slot in it and returns
 * the address of the template instance that has this row and index compiled in. When the VM calls
 * the instance, dispatch() reads the slot under the table's mutex and runs the export. Slots are
 * never given back, so an address handed out keeps its meaning.
 */
#include "engine/bridge/jni/JniTrampolines.h"

#include <jni.h>

#include <array>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/bridge/NativeBridge.h"
#include "engine/bridge/jni/JniStrings.h"

namespace engine {
namespace {

// The values index both SlotTable and shapes(), so a new signature needs an entry at the same
// place in this list and in shapes(), with kShapeCount kept last.
enum Shape { kVoidNoArgs, kBoolNoArgs, kVoidString, kVoidInt, kIntNoArgs, kShapeCount };

struct Slot {
    std::string className, name;
};

struct SlotTable {
    std::mutex mutex;
    std::array<std::array<Slot, JniTrampolines::kPoolSize>, kShapeCount> slots;
    // Slots 0 to used - 1 of a row are taken.
    std::array<int, kShapeCount> used{};
};

SlotTable& slotTable() {
    static SlotTable* table = new SlotTable;  // never destroyed: Java may call in while statics go
    return *table;
}

// Runs the export bound to the slot; a C++ exception must not cross into the VM, so it ends here.
NativeArg dispatch(Shape shape, int index, NativeArgs args) {
    Slot slot;
    {
        auto& table = slotTable();
        std::lock_guard<std::mutex> lock(table.mutex);
        // Copied so that the lock is released before the export runs: an export that binds others
        // would otherwise wait for a mutex held by its own thread.
        slot = table.slots[shape][index];
    }
    // The starting value, which Java sees as false or 0 if the export throws before setting it.
    NativeArg result = 0;
    try {
        NativeExports::invoke(slot.className, slot.name, args, &result);
    } catch (const std::exception& error) {
        log("JniBridge: native %s.%s failed: %s", slot.className.c_str(), slot.name.c_str(), error.what());
    } catch (...) {
        log("JniBridge: native %s.%s failed with an unknown exception", slot.className.c_str(), slot.name.c_str());
    }
    return result;
}

int intOf(const NativeArg& value) { return std::holds_alternative<int>(value) ? std::get<int>(value) : 0; }

// One function per slot: the second parameter is the class for static natives, the object otherwise.
template <int I>
struct VoidNoArgs {
    static void JNICALL call(JNIEnv*, jobject) { dispatch(kVoidNoArgs, I, {}); }
};
template <int I>
struct BoolNoArgs {
    static jboolean JNICALL call(JNIEnv*, jobject) {
        return intOf(dispatch(kBoolNoArgs, I, {})) != 0 ? JNI_TRUE : JNI_FALSE;
    }
};
template <int I>
struct VoidString {
    static void JNICALL call(JNIEnv* env, jobject, jstring text) { dispatch(kVoidString, I, {JniStrings::toUtf8(env, text)}); }
};
template <int I>
struct VoidInt {
    static void JNICALL call(JNIEnv*, jobject, jint value) { dispatch(kVoidInt, I, {static_cast<int>(value)}); }
};
template <int I>
struct IntNoArgs {
    static jint JNICALL call(JNIEnv*, jobject) { return static_cast<jint>(intOf(dispatch(kIntNoArgs, I, {}))); }
};

using Pool = std::array<void*, JniTrampolines::kPoolSize>;

template <template <int> class Function, size_t... I>
Pool makePool(std::index_sequence<I...>) {
    // Expands to one address per index, 0 to 7 for a pool of 8, each of a different instantiation.
    return {reinterpret_cast<void*>(&Function<static_cast<int>(I)>::call)...};
}

template <template <int> class Function>
Pool pool() {
    return makePool<Function>(std::make_index_sequence<JniTrampolines::kPoolSize>());
}

struct ShapeEntry {
    const char* signature;
    Pool functions;
};

// In the order of Shape.
const std::array<ShapeEntry, kShapeCount>& shapes() {
    static const std::array<ShapeEntry, kShapeCount> entries = {{
        {"()V", pool<VoidNoArgs>()},
        {"()Z", pool<BoolNoArgs>()},
        {"(Ljava/lang/String;)V", pool<VoidString>()},
        {"(I)V", pool<VoidInt>()},
        {"()I", pool<IntNoArgs>()},
    }};
    return entries;
}

}  // namespace

void* JniTrampolines::functionFor(const std::string& className, const std::string& name,
                                  const std::string& signature) {
    const auto& entries = shapes();
    int shape = 0;
    while (shape < kShapeCount && signature != entries[shape].signature) ++shape;
    if (shape == kShapeCount) {
        log("JniBridge: no native function can serve %s.%s%s (signature not supported)", className.c_str(),
            name.c_str(), signature.c_str());
        return nullptr;
    }
    auto& table = slotTable();
    // Held from the search to the reservation, so that two threads cannot take the same slot or
    // give one export two.
    std::lock_guard<std::mutex> lock(table.mutex);
    auto& slots = table.slots[shape];
    int& used = table.used[shape];
    for (int i = 0; i < used; ++i) {
        if (slots[i].className == className && slots[i].name == name) return entries[shape].functions[i];
    }
    if (used == kPoolSize) {
        log("JniBridge: no native function left for %s.%s%s (all %d taken)", className.c_str(), name.c_str(),
            signature.c_str(), kPoolSize);
        return nullptr;
    }
    // Filled before the address is handed out: with two slots used, the third export goes into
    // slot 2, gets functions[2], and `used` becomes 3.
    slots[used] = {className, name};
    return entries[shape].functions[used++];
}

std::vector<std::string> JniTrampolines::signatures() {
    std::vector<std::string> list;
    for (const auto& entry : shapes()) list.push_back(entry.signature);
    return list;
}

}  // namespace engine
