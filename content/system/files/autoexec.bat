rem The pod takes its environment from the SET lines of this file.
set qrctemp=c:\temp
set SNDCODE=c:\system
rem These trackers need no time to settle; without this line every start waits two seconds.
set trkdelay=0
