#include "Lobby/Web/HttpInvoke.h"

#include "Lobby/Web/MutableHttpWrap.h"
#include "Lobby/Web/NativeHttpWrap.h"

void HttpInvoke::ObtainGameInfo() {
    NativeHttpWrap::ObtainGameInfo();
}

void HttpInvoke::ObtainAnnouncement() {
    NativeHttpWrap::ObtainAnnouncement();
}

void HttpInvoke::ObtainRoomInfo() {
    NativeHttpWrap::ObtainRoomInfo();
}

void HttpInvoke::ObtainSignCard(int roomIndex) {
    NativeHttpWrap::ObtainSignCard(roomIndex);
}

void HttpInvoke::ObtainFillUp(const char* userName, int sex) {
    NativeHttpWrap::ObtainFillUp(userName, sex);
}

void HttpInvoke::ObtainProductsList() {
    MutableHttpWrap::ObtainProductsList();
}

void HttpInvoke::ObtainRegisterCheck(const char* userName) {
    MutableHttpWrap::ObtainRegisterCheck(userName);
}

void HttpInvoke::ObtainRegisterData(const char* userName, const char* password, int sex) {
    MutableHttpWrap::ObtainRegisterData(userName, password, sex);
}

void HttpInvoke::ObtainDailyPresent() {
    MutableHttpWrap::ObtainPresentRequest();
}
