package com.qo.nepatest;

/** The heartbeat timer. It follows the host's clock, so that it keeps step with the game when tests replace that. */
final class Timer {
    private int period;
    private long due;

    /** 0 stops the timer. */
    void setPeriod(int milliseconds) {
        period = milliseconds;
        due = Desktop.milliseconds() + period;
    }

    void deliver(SysFunc core) {
        if (period <= 0 || Desktop.milliseconds() < due) return;
        setPeriod(period);
        core.sendHeartBeat();
    }
}
