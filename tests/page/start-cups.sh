#!/bin/sh
# Starts the CUPS scheduler and makes a "PDF" queue (cups-pdf) the default
# printer, so that the printing tests have a real printer to print on.
# Installs nothing: it needs cups, printer-driver-cups-pdf and poppler-utils.
# Run as root. Safe to run again.
set -eu

QUEUE=PDF
PPD=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
CONF=/etc/cups/cups-pdf.conf
# One known folder for the printed files, whatever the user's home is.
OUT_DIR=/var/spool/cups-pdf

for tool in cupsd lpadmin lpoptions lpstat; do
    command -v "$tool" >/dev/null 2>&1 || { echo "start-cups: $tool is missing" >&2; exit 1; }
done
[ -f "$CONF" ] || { echo "start-cups: $CONF is missing (printer-driver-cups-pdf)" >&2; exit 1; }

if grep -q '^Out ' "$CONF"; then
    sed -i "s|^Out .*|Out $OUT_DIR/\${USER}|" "$CONF"
else
    echo "Out $OUT_DIR/\${USER}" >>"$CONF"
fi
mkdir -p "$OUT_DIR"

if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    cupsd
    tries=0
    until lpstat -r 2>/dev/null | grep -q 'is running'; do
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || { echo "start-cups: cupsd did not start" >&2; exit 1; }
        sleep 0.1
    done
fi

lpadmin -p "$QUEUE" -v cups-pdf:/ -E -m "$PPD" -o PageSize=A4
# The default for every user, not only for root: the journeys run the program
# in homes of their own, as a child's account is.
lpadmin -d "$QUEUE"
lpoptions -d "$QUEUE" >/dev/null
echo "start-cups: default printer $QUEUE, files in $OUT_DIR/<user>"
