/*
 * Keeps numbered counters in the device's storage and turns them into one text for a daily report.
 * Each counter has its own key, built from group and item, so the object itself holds only the
 * sending flag. refresh_behaviorData decides whether a report is due, and clear_DataAcq must
 * follow a delivered one, because only that zeroes the counters and moves the date on.
 */
#include "Lobby/Data/DataAcq.h"

#include <array>
#include <cstdint>

#include "Platform/SysFunc.h"
#include "Platform/Text.h"

namespace {

constexpr const char* kLastReportKey = "KW_DATA_CALENDAR";

// An item beyond its group's size is counted, but never reported or reset.
constexpr std::array<short, 15> kGroupSizes = {2, 2, 1, 5, 5, 4, 1, 5, 5, 4, 6, 3, 2, 16, 4};

std::string CounterKey(short group, short item) {
    return platform::Format("KW_DATA_ACQ_%d_%d", group, item);
}

// Groups and items both count from 1, so the first visits are (1, 1), (1, 2), (2, 1).
void ForEachCounter(auto visit) {
    short group = 0;
    for (const short size : kGroupSizes) {
        ++group;
        for (short item = 1; item <= size; ++item) visit(group, item);
    }
}

// Like 20261226.
int Today() {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
    return year * 10000 + month * 100 + day;
}

}  // namespace

DataAcq* DataAcq::sharedDataAcq() {
    static DataAcq shared;
    return &shared;
}

void DataAcq::add_dataacq(short group, short item) {
    RaiseStoredCount(CounterKey(group, item).c_str());
}

int DataAcq::get_dataacq(short group, short item) {
    return SysFunc::LoadIntData(CounterKey(group, item).c_str());
}

int DataAcq::get_alldataacq(std::string& out) const {
    out.clear();
    int entries = 0;
    ForEachCounter([&](short group, short item) {
        // The service takes 16-bit counts.
        const auto count = static_cast<std::int16_t>(get_dataacq(group, item));
        if (count <= 0) return;
        // Counters of 5 for (1, 2) and 3 for (4, 1) give "1'2'5,4'1'3" and a return of 2.
        if (entries++ > 0) out += ',';
        out += platform::Format("%d'%d'%d", group, item, count);
    });
    return entries;
}

void DataAcq::reset_dataacq() {
    // Every store writes a file, so the counters that already read 0 are left alone.
    ForEachCounter([](short group, short item) {
        if (get_dataacq(group, item) != 0) SysFunc::SaveIntData(CounterKey(group, item).c_str(), 0);
    });
}

bool DataAcq::refresh_behaviorData(std::string& out) {
    out.clear();
    const int today = Today();
    const int lastReport = SysFunc::LoadIntData(kLastReportKey);
    // The first call only notes the date, so reporting starts on a later day. A due report leaves
    // the date alone, and an undelivered one is offered again.
    if (lastReport == 0) SysFunc::SaveIntData(kLastReportKey, today);
    return lastReport != 0 && today > lastReport && get_alldataacq(out) > 0;
}

void DataAcq::clear_DataAcq() {
    reset_dataacq();
    SysFunc::SaveIntData(kLastReportKey, Today());
    m_sending = false;
}

void RaiseStoredCount(const char* key) {
    // The sum is unsigned because adding 1 to the largest int would be undefined.
    SysFunc::SaveIntData(key, static_cast<int>(static_cast<unsigned>(SysFunc::LoadIntData(key)) + 1));
}
