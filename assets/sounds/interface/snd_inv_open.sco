; The inventory or a container opens; closes at pitch 1.5.
; loudness -26
$PANEL
i "Strike"  0     0.04  -7   1100 $SHELL        ; catch
i "Noise"   0     0.2   -8   700 2600 0.7 0.55  ; panel sliding
i "Servo"   0     0.17  -15  240 480 1500
i "Thump"   0.16  0.06  -7   240 130 1.5        ; stop
i "Chime"   0.16  0.25  -10  69 1.2
