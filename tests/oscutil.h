// What show control's test and its benchmark share: a control system's burst of datagrams.
#ifndef DARVO_OSCUTIL_H
#define DARVO_OSCUTIL_H

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace oscutil {

/// Sends aMess iCount times to iPort on loopback, ten a millisecond, from a socket of its own; meant
/// for a thread of its own, so that the window reads while it draws, as from another computer.
inline void fFlood(quint16 iPort, const QByteArray& aMess, int iCount) {
    const int iSock = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in oAddr{};
    oAddr.sin_family = AF_INET;
    oAddr.sin_port = htons(iPort);
    oAddr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int n = 0; n < iCount; ++n) {
        ::sendto(iSock, aMess.constData(), size_t(aMess.size()), 0, reinterpret_cast<sockaddr*>(&oAddr),
                 sizeof oAddr);
        if (n % 10 == 9) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::close(iSock);
}

} // namespace oscutil

#endif
