// The Java part's repeating timer, which keeps the room connection alive.
#pragma once

class TimerListern {
public:
    virtual void sendHeartBeat() = 0;

protected:
    ~TimerListern() = default;
};

class TimerInvoke {
public:
    // A tick every ten seconds.
    static void startHeartBeat();
    static void stopHeartBeat();
    static void setListerner(TimerListern* listener);
    // Forgets the listener, which calls this before it dies.
    static void Release();
};
