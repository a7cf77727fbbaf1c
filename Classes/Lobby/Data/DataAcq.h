// Stored counters of what the user does, handed once a day to the game-information request.
#pragma once

#include <string>

class DataAcq {
public:
    static DataAcq* sharedDataAcq();
    virtual ~DataAcq() = default;

    static void add_dataacq(short group, short item);
    static int get_dataacq(short group, short item);

    // The counters above zero as "group'item'count,...". Returns how many there are.
    int get_alldataacq(std::string& out) const;
    void reset_dataacq();
    // The same text, but only on a day after the last report. True when there is something to send.
    bool refresh_behaviorData(std::string& out);
    // The service has the counters: starts again from zero, as of today.
    void clear_DataAcq();

    // Whether counters are on their way with a request.
    void set_isupping(bool sending) { m_sending = sending; }
    bool get_isupping() const { return m_sending; }

private:
    bool m_sending = false;
};

// Adds 1 to the integer stored under the key.
void RaiseStoredCount(const char* key);
