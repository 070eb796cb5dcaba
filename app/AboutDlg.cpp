/*
 * Builds the modal about box from its dialog template, with no parent.
 */
#include "app/AboutDlg.h"

#include "resources/resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, nullptr)
{
}
