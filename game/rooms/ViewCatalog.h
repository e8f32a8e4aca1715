// ViewCatalog: every view class of the game by its class name, with a factory, so that a script can push
// any view (`open CLASS`) and the content tests can build each one and catch a missing node.
// It is an explicit list rather than self-registration: the game is a static library, and the linker
// drops an object file that nothing refers to, static initialisers included.
// Each entry also carries the view's run-state reset: a view that keeps input for the program run only
// (a code lock's wheels, the corn stand's screws) declares `static void resetInput();`, and its entry
// picks it up, so the data resets (RoomResets) need no list of their own.
// Needs: ObjectLayer and every view class (ViewCatalog.cpp includes them all).
//
// Adding a view class X: include its header in ViewCatalog.cpp and add the line `view<X>("X"),` to the
// list there, in the group of its kind. The name must be the class name, and every view class with a
// scene file must be listed (the tests check both; docs/game.md walks through the whole of it).
#pragma once

#include <string>
#include <vector>

class ObjectLayer;

class ViewCatalog {
public:
    using Factory = ObjectLayer* (*)();
    using Reset = void (*)();
    struct Entry {
        const char* name;                               // the class name
        Factory create;                                 // X::create(): autoreleased, or null when init fails
        Reset reset;                                    // X::resetInput, or null when X keeps no run state
    };

    static const std::vector<Entry>& entries();         // every view class, in catalogue order
    static const Entry* find(const std::string& name);  // null when no view has that name
    static ObjectLayer* create(const std::string& name);    // a new view of that class, or null
    static void resetRunInputs();                       // every entry's reset, in catalogue order
};
