// Event objects and the core events. An ofEvent is a Poco event: its plain mutex is held only
// while the listener list changes or is copied for a notification, and each listener runs
// under a recursive mutex of its own. Listeners run in the order they were added; adding one
// that is already there moves it to the end; one removed during a notification is not called.
#pragma once

#include <Poco/BasicEvent.h>
#include <Poco/Delegate.h>

template <typename ArgumentsType>
class ofEvent : public Poco::BasicEvent<ArgumentsType> {};

class ofEventArgs {};

class ofMouseEventArgs : public ofEventArgs {
public:
  int x = 0, y = 0, button = 0;
};

class ofKeyEventArgs : public ofEventArgs {
public:
  int key = 0;
};

class ofResizeEventArgs : public ofEventArgs {
public:
  int width = 0, height = 0;
};

class ofCoreEvents {
public:
  ofEvent<ofEventArgs> setup, update, draw, exit;
  ofEvent<ofResizeEventArgs> windowResized;
  ofEvent<ofKeyEventArgs> keyPressed, keyReleased;
  ofEvent<ofMouseEventArgs> mouseMoved, mouseDragged, mousePressed, mouseReleased;
};

ofCoreEvents& ofEvents();

// Registering removes the listener first, so every listener stands once, at the end.
template <class EventType, typename ArgumentsType, class ListenerClass>
void ofAddListener(EventType& event, ListenerClass* listener, void (ListenerClass::*method)(ArgumentsType&)) {
  event -= Poco::delegate(listener, method);
  event += Poco::delegate(listener, method);
}

template <class EventType, typename ArgumentsType, class ListenerClass>
void ofRemoveListener(EventType& event, ListenerClass* listener, void (ListenerClass::*method)(ArgumentsType&)) {
  event -= Poco::delegate(listener, method);
}

template <class EventType, typename ArgumentsType>
void ofNotifyEvent(EventType& event, ArgumentsType& args) {
  event.notify(nullptr, args);
}

template <class EventType, typename ArgumentsType, typename SenderType>
void ofNotifyEvent(EventType& event, ArgumentsType& args, SenderType* sender) {
  event.notify(sender, args);
}
