/*
 * Applies application-wide settings, registering the font substitutes before the default font
 * names one of them.
 */
#include "setup.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace quibo {

void setupapplication()
{
    QApplication::setApplicationName(QStringLiteral("Quibo"));
    QApplication::setOrganizationName(QStringLiteral("Qox"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    // The application takes ownership of the created style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Lato Black"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif")));
}

} // namespace quibo
